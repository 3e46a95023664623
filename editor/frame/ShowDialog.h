#pragma once

class TIoDataQor;

// The editor library's entry: runs the project editor on the caller's record; always returns 0.
extern "C" __attribute__((visibility("default"))) int _ShowDialog(TIoDataQor* pIoData);
