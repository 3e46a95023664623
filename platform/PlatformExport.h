#pragma once

// The platform library is built with hidden visibility; what its users call is exported here.
#define PLATFORM_EXPORT __attribute__((visibility("default")))
