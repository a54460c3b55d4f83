// A plain shared library with no plug-in metadata at all.
extern "C" __attribute__((visibility("default"))) int tessaroTestUnrelated()
{
    return 7;
}
