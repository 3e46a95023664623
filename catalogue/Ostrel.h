#pragma once

// The interface of the catalogue library Ostrel.so for its callers: four selection dialogs, each
// bound at run time by name (dlopen/dlsym). Texts are zero-terminated UTF-8, read only during the
// call (a null pointer is the empty text); a flag is an int whose low byte counts (non-zero: true).
// Each returns 1 when the user confirmed and the result was copied into the caller's buffer, 0
// otherwise (the buffer then stays as it was).
//
// iKatalog 0: existing-state catalogue (Ist_baut, ZYR_Istb), other values: renovation catalogue.
// bFlag has no effect. bOhneEigene non-zero hides the tab of the user's own components.
// The code buffer carries the start code in; own components leave with the prefix "ZYR".

// Size of the code buffer of the three single-code exports: the longest code (51 bytes of UTF-8)
// and its terminator. A longer code is refused in the dialog.
#define OSTREL_CODE_PUFFER 52
// Size of the result buffer of _StartDialogListe: every code of the project list followed by
// CR LF, and the terminator. A longer list is refused in the dialog.
#define OSTREL_LISTE_PUFFER 8192

extern "C" {
typedef int (*TStartDialog)(int iKatalog, int bFlag, const char* sBauteil, const char* sTypologie,
                            const char* sTypologie2, char* pCode);
typedef int (*TStartDialog2)(int iKatalog, int bFlag, const char* sBauteil, const char* sTypologie,
                             const char* sTypologie2, const char* sAlias, char* pCode);
typedef int (*TStartDialog3)(int iKatalog, int bFlag, int bOhneEigene, const char* sBauteil,
                             const char* sTypologie, const char* sTypologie2, const char* sAlias,
                             char* pCode);
typedef int (*TStartDialogListe)(int iKatalog, int bFlag, int bOhneEigene, const char* sTypologie,
                                 const char* sTypologie2, const char* sAlias, char* pListe);

__attribute__((visibility("default"))) int _StartDialog(int iKatalog, int bFlag, const char* sBauteil,
                                                        const char* sTypologie, const char* sTypologie2,
                                                        char* pCode);
__attribute__((visibility("default"))) int _StartDialog2(int iKatalog, int bFlag, const char* sBauteil,
                                                         const char* sTypologie, const char* sTypologie2,
                                                         const char* sAlias, char* pCode);
__attribute__((visibility("default"))) int _StartDialog3(int iKatalog, int bFlag, int bOhneEigene,
                                                         const char* sBauteil, const char* sTypologie,
                                                         const char* sTypologie2, const char* sAlias,
                                                         char* pCode);
__attribute__((visibility("default"))) int _StartDialogListe(int iKatalog, int bFlag, int bOhneEigene,
                                                             const char* sTypologie, const char* sTypologie2,
                                                             const char* sAlias, char* pListe);
}
