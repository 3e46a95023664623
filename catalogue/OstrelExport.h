#pragma once

// What leaves Ostrel.so: the four selection dialogs and the record collection. Everything else
// stays hidden (the library is built with hidden visibility, so that it can be unloaded).
#define OSTREL_EXPORT __attribute__((visibility("default")))
