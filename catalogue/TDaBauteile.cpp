/*
 * Turns one component's thirteen fields into consecutive lines of the record stream and back,
 * while the picture bytes stay in a vector beside it. Writing and reading must keep the same order
 * and kinds of line, because values go into the stream without field names. A caller adds the
 * picture first, puts its number into the field set and then appends the record.
 */
#include "catalogue/TDaBauteile.h"

TDaBauteile::TDaBauteile() {
    InitStruct();
}

TDaBauteile::~TDaBauteile() = default;

int TDaBauteile::WriteStruct() {
    int r = 0;
    // Stops at the first line that cannot be written.
    for (const auto& schreibe : {
             +[](TDaBauteile& d) { return d.pListe->Add(d.sBeschreibung); },
             +[](TDaBauteile& d) { return d.pListe->Add(d.sCode); },
             +[](TDaBauteile& d) { return d.pListe->Add(d.sErstellungszeitraum); },
             +[](TDaBauteile& d) { return d.pListe->AddFloat(d.dKWert); },
             +[](TDaBauteile& d) { return d.pListe->AddFloat(d.dGWert); },
             +[](TDaBauteile& d) { return d.pListe->AddInt(d.pBauteilskizze); },
             +[](TDaBauteile& d) { return d.pListe->Add(d.sKennung); },
             +[](TDaBauteile& d) { return d.pListe->AddFloat(d.dReserve); },
             +[](TDaBauteile& d) { return d.pListe->Add(d.sQuelle); },
             +[](TDaBauteile& d) { return d.pListe->Add(d.sLink); },
             +[](TDaBauteile& d) { return d.pListe->Add(d.sHerkunft); },
             +[](TDaBauteile& d) { return d.pListe->Add(d.sHistKz); },
             +[](TDaBauteile& d) { return d.pListe->Add(d.sPDF); },
         }) {
        r = schreibe(*this);
        if (r < 0)
            return r;
    }
    return r;
}

int TDaBauteile::ReadStruct() {
    // An empty stream ends here; a failing line below returns its own negative code.
    if (pListe->Count() == 0)
        return -999;
    for (const auto& lies : {
             +[](TDaBauteile& d) { return d.pListe->GetString(d.sBeschreibung); },
             +[](TDaBauteile& d) { return d.pListe->GetString(d.sCode); },
             +[](TDaBauteile& d) { return d.pListe->GetString(d.sErstellungszeitraum); },
             +[](TDaBauteile& d) { return d.pListe->GetFloat(d.dKWert); },
             +[](TDaBauteile& d) { return d.pListe->GetFloat(d.dGWert); },
             +[](TDaBauteile& d) { return d.pListe->GetInt(d.pBauteilskizze); },
             +[](TDaBauteile& d) { return d.pListe->GetString(d.sKennung); },
             +[](TDaBauteile& d) { return d.pListe->GetFloat(d.dReserve); },
             +[](TDaBauteile& d) { return d.pListe->GetString(d.sQuelle); },
             +[](TDaBauteile& d) { return d.pListe->GetString(d.sLink); },
             +[](TDaBauteile& d) { return d.pListe->GetString(d.sHerkunft); },
             +[](TDaBauteile& d) { return d.pListe->GetString(d.sHistKz); },
             +[](TDaBauteile& d) { return d.pListe->GetString(d.sPDF); },
         }) {
        const int r = lies(*this);
        // Fields before the failing one already hold the new record's values, later ones still the
        // old values.
        if (r < 0)
            return r;
    }
    return 0;
}

int TDaBauteile::InitStruct() {
    // Stored pictures also survive this: with two held, the next one after a Reset gets number 2.
    sBeschreibung.clear();
    sCode.clear();
    sErstellungszeitraum.clear();
    dKWert = 0;
    dGWert = 0;
    sKennung.clear();
    dReserve = 0;
    sQuelle.clear();
    sLink.clear();
    sHerkunft.clear();
    sHistKz.clear();
    sPDF.clear();
    return 0;
}

int TDaBauteile::NeuesBild(const QByteArray& bild) {
    bilder.push_back(bild);
    // The number is the position just filled, so the first picture is 0.
    return int(bilder.size()) - 1;
}

QByteArray TDaBauteile::Bild(int iNummer) const {
    if (iNummer < 0 || iNummer >= int(bilder.size()))
        return {};
    return bilder[size_t(iNummer)];
}

void TDaBauteile::FreiBilder() {
    bilder.clear();
    // Records already written keep their old numbers; Bild answers those with an empty array until
    // new pictures take them.
    pBauteilskizze = -1;
}
