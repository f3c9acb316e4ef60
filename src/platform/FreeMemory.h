#pragma once

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

/// Hands the heap's free pages back to the system. The GNU allocator keeps those in the middle of the heap for good.
inline void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
