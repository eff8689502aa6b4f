#pragma once
// For the few small functions a run's loop must inline to stay fast.
#if defined(__GNUC__)
#define QUORBEL_INLINE inline __attribute__((always_inline))
#else
#define QUORBEL_INLINE inline
#endif
