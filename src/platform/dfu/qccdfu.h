#pragma once

/* The DFU library: the host's side of USB Device Firmware Upgrade 1.1, behind a C interface.
 *
 * The library keeps no global state and reaches devices only through the bus that a call is given. A null bus has no
 * devices. Every function may be called from any thread. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QCC_DFU_API_VERSION 1

enum QccDfuStatus {
    QccDfuOk,
    QccDfuBusy,
    QccDfuNoBus,
    QccDfuNoDevice,
    QccDfuSeveralDevices,
    QccDfuImageEmpty,
    QccDfuImageDamaged,
    QccDfuImageForOtherDevice,
    QccDfuTransferFailed,
    QccDfuRejected,
    QccDfuTimedOut,
    QccDfuCancelled,
};

struct QccDfuDevice {
    uint32_t address; /* Changes whenever the device restarts. */
    uint16_t vendorId;
    uint16_t productId;
    uint16_t blockSize; /* The most that one transfer may carry. */
    uint8_t inBootloader;
    char product[64];
};

/* The way to the devices. Both functions are called from several threads. */
struct QccDfuBus {
    void* context;
    /* Describes the device at a position of the bus; 0 past the last one. */
    int (*describe)(void* context, size_t index, struct QccDfuDevice* device);
    /* One class request with `size` bytes to or from the device; 0 when it fails. */
    int (*request)(void* context, uint32_t address, uint8_t request, uint16_t value, uint8_t* data, uint16_t size);
};

struct QccDfuIds {
    uint16_t vendorId;
    uint16_t productId;
};

struct QccDfuProgress {
    size_t written;
    size_t total;
};

struct QccDfuUpgrade;

struct QccDfuApi {
    /* Describes the `index`th device that has one of the ids; 0 when there is none. */
    int (*device)(const struct QccDfuBus* bus, const struct QccDfuIds* ids, size_t idCount, size_t index,
                  struct QccDfuDevice* device);
    /* Starts to upgrade the one device that has one of the ids, on a thread of the library: restarts it into its
     * bootloader unless it is there, writes the image and lets it restart. `file` is a raw image with or without a
     * DFU suffix; it is checked before the device is touched. `upgrade` is set only with QccDfuOk. */
    enum QccDfuStatus (*start)(const struct QccDfuBus* bus, const struct QccDfuIds* ids, size_t idCount,
                               const uint8_t* file, size_t size, struct QccDfuUpgrade** upgrade);
    /* QccDfuBusy while the upgrade runs, then its result. An upgrade always ends: each of its waits has a limit. */
    enum QccDfuStatus (*poll)(const struct QccDfuUpgrade* upgrade, struct QccDfuProgress* progress);
    /* Frees an upgrade, cancelling it if it still runs. */
    void (*finish)(struct QccDfuUpgrade* upgrade);
    const char* (*statusText)(enum QccDfuStatus status);
};

/* The only exported symbol: the library's functions, or null when it cannot serve that version of the interface. */
__attribute__((visibility("default"))) const struct QccDfuApi* qccDfuApi(unsigned version);

#ifdef __cplusplus
}
#endif
