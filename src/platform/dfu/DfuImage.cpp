/*
 * Splits a firmware file into the payload to send and the ids it is meant for. The last 16 bytes
 * count as a suffix only when they carry the signature; length and checksum must then hold before
 * anything is cut off. The payload stays a view of the caller's bytes, so it is valid only as long
 * as they are.
 */
#include "DfuImage.h"

#include <cstring>

namespace {

enum SuffixOffset : size_t { ProductId = 2, VendorId = 4, Signature = 8, Length = 11, Checksum = 12 };

template <typename Number>
Number littleEndian(std::span<const uint8_t> bytes, size_t offset) {
    Number number = 0;
    for (size_t i = 0; i < sizeof(Number); ++i)
        number |= Number(bytes[offset + i]) << (8 * i);
    return number;
}

bool hasSuffix(std::span<const uint8_t> file) {
    return file.size() >= Dfu::SuffixSize && std::memcmp(&file.last(Dfu::SuffixSize)[Signature], "UFD", 3) == 0;
}

} // namespace

DfuImage DfuImage::read(std::span<const uint8_t> file) {
    DfuImage image{.payload = file};
    if (hasSuffix(file)) {
        const auto suffix = file.last(Dfu::SuffixSize);
        const size_t length = suffix[Length];
        const uint32_t checksum = Dfu::checksum(file.data(), file.size() - sizeof(uint32_t));
        // The stated length may exceed 16, and all of it is cut off.
        if (length < Dfu::SuffixSize || length > file.size() || checksum != littleEndian<uint32_t>(suffix, Checksum))
            return {.status = QccDfuImageDamaged};
        image.payload = file.first(file.size() - length);
        image.ids = {littleEndian<uint16_t>(suffix, VendorId), littleEndian<uint16_t>(suffix, ProductId)};
    }
    if (image.payload.empty())
        image.status = QccDfuImageEmpty;
    return image;
}

bool DfuImage::fits(const QccDfuDevice& device) const {
    // Only the file's id can be a wildcard, not the device's.
    const auto matches = [](uint16_t wanted, uint16_t id) { return wanted == Dfu::AnyId || wanted == id; };
    return matches(ids.vendorId, device.vendorId) && matches(ids.productId, device.productId);
}
