/*
 * Formats the applicant's name and address from the project row for the confirmation forms.
 */
#include "editor/documents/Adresszeilen.h"

QString AntragstellerName(const TQOR_DatenZeile& p) {
    return NameVorname(p.sNameEig, p.sVornameEig);
}

QString AntragstellerAnschrift(const TQOR_DatenZeile& p) {
    return VerbindeTeile({PlzOrt(p.sPLZEig, p.sOrtEig), p.sStrasseEig}, QStringLiteral(",  "));
}
