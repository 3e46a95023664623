// A library named like the archiver that lacks its exports: the caller must say so.
extern "C" __attribute__((visibility("default"))) int KeinArchivierer() {
    return 0;
}
