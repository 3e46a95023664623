/*
 * Keeps the current project, circuit and room as records that the subsystems share. A setter
 * stores first and emits afterwards, so a directly connected listener already reads the new value;
 * the two Lade functions that take over the caller's data and the project row emit nothing.
 * Loading and saving run through functions that the record's owner must have supplied beforehand,
 * otherwise the call throws TFehlenderDienst.
 */
#include "editor/frame/TEditorModell.h"

#include "common/Adresszeile.h"
#include "common/FixedText.h"
#include "common/TBib.h"

#include <utility>

TFehlenderDienst::TFehlenderDienst(const QString& sName)
    : std::logic_error(("Teilsystem nicht eingerichtet: " + sName).toStdString()) {}

TEditorModell::TEditorModell() {
    // No body yet: a room without bodies has the volume 0.
    m_raum.sVolumen = QStringLiteral("0");
}

TEditorModell::~TEditorModell() = default;

void TEditorModell::LadeAufruf(const QString& sProjektID, const QString& sProjektName, double dAussenTempNorm,
                               bool bDIN, double dWBRZuschlag) {
    m_dWBRZuschlag = dWBRZuschlag;
    m_sProjektID = sProjektID;
    m_sProjektName = sProjektName;
    m_dAussenTempNorm = dAussenTempNorm;
    m_bDIN = bDIN;
}

// Key and name are both stored before the single signal, so no listener sees a new key with the
// old name. The room selection stays untouched.
void TEditorModell::SetzeHeizkreisAuswahl(const QString& sHKID, const QString& sHKName) {
    m_sHKID = FixedText<25>(sHKID).str();
    m_sHKName = FixedText<51>(sHKName).str();
    emit AuswahlGeaendert();
}

void TEditorModell::SetzeRaumAuswahl(const QString& sRaumID, const QString& sRaumName) {
    m_sRaumID = FixedText<25>(sRaumID).str();
    m_sRaumName = FixedText<51>(sRaumName).str();
    emit AuswahlGeaendert();
}

void TEditorModell::LadeProjekt(const TQOR_DatenZeile& p) {
    m_projekt = p;
    // Replaces the surcharge that LadeAufruf set, so the project row has to be loaded after that
    // call.
    m_dWBRZuschlag = TBib::Text2Zahl(p.sWBRZuschlag.trimmed());
}

// Leaves m_dWBRZuschlag alone: a changed surcharge text in the row reaches WBRZuschlag() only
// through SetzeWBRZuschlag.
void TEditorModell::SetzeProjekt(const TQOR_DatenZeile& p) {
    const TQOR_DatenZeile alt = std::exchange(m_projekt, p);
    emit ProjektGeaendert(alt);
}

QString TEditorModell::ObjektAdresse() const {
    return AdressZeile(m_projekt.sStrasseObj, m_projekt.sPLZObj, m_projekt.sOrtObj);
}

double TEditorModell::WBRZuschlag() const {
    return m_dWBRZuschlag;
}

void TEditorModell::SetzeWBRZuschlag(double dWm2K) {
    m_dWBRZuschlag = dWm2K;
    emit WBRZuschlagGesetzt();
}

void TEditorModell::SetzeIstzustand(bool bIstzustand) {
    m_bIstzustand = bIstzustand;
    emit IstzustandGeaendert();
}

void TEditorModell::SetzeZuschlagUebertemp(double dK) {
    m_dZuschlagUebertempK = dK;
    emit ZuschlagUebertempGeaendert();
}

void TEditorModell::SetzeMaxLuftwechsel(double dProStunde) {
    m_dMaxLuftwechsel = dProStunde;
    emit MaxLuftwechselGeaendert();
}

void TEditorModell::SetzeHeizkreis(const TQOR_VolumenZeile& r) {
    m_heizkreis = r;
    emit HeizkreisGeaendert();
}

double TEditorModell::Vorlauf() const {
    return TBib::Text2Zahl(m_heizkreis.sGewVorlaufTemp);
}

// Changes the record in memory only; the table keeps the old value until the circuit is saved.
void TEditorModell::SetzeVorlauf(double dVorlaufC) {
    m_heizkreis.sGewVorlaufTemp = TBib::FloatToStr(dVorlaufC);
    emit HeizkreisGeaendert();
}

// The functions are kept until replaced, so what they capture must outlive their last call. An
// empty one counts as not supplied.
void TEditorModell::SetzeHeizkreisEigner(std::function<void()> laden,
                                          std::function<void(TSpeichern)> speichern) {
    m_fnHeizkreisLaden = std::move(laden);
    m_fnHeizkreisSpeichern = std::move(speichern);
}

void TEditorModell::HeizkreisLaden() {
    if (!m_fnHeizkreisLaden)
        throw TFehlenderDienst(QStringLiteral("Heizkreis laden"));
    m_fnHeizkreisLaden();
}

void TEditorModell::HeizkreisSpeichern(TSpeichern art) {
    if (!m_fnHeizkreisSpeichern)
        throw TFehlenderDienst(QStringLiteral("Heizkreis speichern"));
    m_fnHeizkreisSpeichern(art);
}

// Replaces the volume along with the rest of the row, but signals RaumGeaendert only, not
// RaumVolumenGeaendert.
void TEditorModell::SetzeRaum(const TQOR_VolumenZeile& r) {
    m_raum = r;
    emit RaumGeaendert();
}

void TEditorModell::SetzeRaumVolumen(const QString& sVolumen) {
    // Compares text, not numbers: "5,0" after "5,00" still signals, while "0" on a new model does
    // not.
    if (m_raum.sVolumen == sVolumen)
        return;
    m_raum.sVolumen = sVolumen;
    emit RaumVolumenGeaendert();
}

void TEditorModell::SetzeRaumlast(const TRaumlast& l) {
    m_raumlast = l;
    emit RaumlastGesetzt();
}

void TEditorModell::SetzeGebaeude(const TGebaeude& g) {
    m_gebaeude = g;
    emit GebaeudeGeaendert();
}

void TEditorModell::SetzeRaumEigner(std::function<void()> laden, std::function<void()> speichern) {
    m_fnRaumLaden = std::move(laden);
    m_fnRaumSpeichern = std::move(speichern);
}

void TEditorModell::RaumLaden() {
    if (!m_fnRaumLaden)
        throw TFehlenderDienst(QStringLiteral("Raum laden"));
    m_fnRaumLaden();
}

void TEditorModell::RaumSpeichern() {
    if (!m_fnRaumSpeichern)
        throw TFehlenderDienst(QStringLiteral("Raum speichern"));
    m_fnRaumSpeichern();
}
