#pragma once

/// Whether the address sanitizer runs: it keeps a heap of its own, and needs descriptors of its own to check what a
/// program does, so a test that measures either skips that part under it.
constexpr bool isSanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}
