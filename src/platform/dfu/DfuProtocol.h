#pragma once

#include <cstddef>
#include <cstdint>

/// The numbers of USB Device Firmware Upgrade 1.1 that both ends of a transfer use.
namespace Dfu {

enum Request : uint8_t { Detach = 0, Download = 1, GetStatus = 3, ClearStatus = 4, Abort = 6 };

enum State : uint8_t { Idle = 2, DownloadBusy = 4, DownloadIdle = 5, Manifest = 7, ManifestWaitReset = 8, Error = 10 };

enum Fault : uint8_t { NoFault = 0, WrongFile = 2, WriteFailed = 3, UnexpectedRequest = 15 };

/// The answer to GetStatus.
struct Report {
    uint8_t fault;
    uint8_t pollTimeoutMs[3]; ///< Least significant byte first.
    uint8_t state;
    uint8_t textIndex;
};
static_assert(sizeof(Report) == 6);

/// A file's suffix, little-endian: release, product id, vendor id, DFU version, "UFD", its own length, CRC.
constexpr size_t SuffixSize = 16;
constexpr uint16_t AnyId = 0xFFFF;

/// The checksum of a suffix: CRC-32 without the final inversion, over everything in front of it.
inline uint32_t checksum(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) ? 0xEDB88320 : 0);
    }
    return crc;
}

} // namespace Dfu
