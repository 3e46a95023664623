#pragma once

#include "common/TIoDataQor.h"
#include "schema/Zeilen.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <stdexcept>

// A subsystem or service the editor needs is not registered (editor/Teilsysteme.cpp): a fault of
// the build of the window, reported by name instead of a null dereference.
class TFehlenderDienst : public std::logic_error {
public:
    explicit TFehlenderDienst(const QString& sName);
};

// What a save of a page's record (the current circuit's, room's) writes. Ganz: everything the
// page holds, as a calculation reads the record next or a routine changed it. Aenderung: a field
// left or a choice made; nothing when the inputs are as the page showed them at the load or the
// last store, so that the defaults shown for a record without them (one of another program or an
// older state) are stored with the planner's first change only.
enum class TSpeichern { Ganz, Aenderung };

// The project, circuit and room the editor currently works on, as records, with a signal for each.
// The page that edits a value writes it here; every other subsystem reads it here and listens,
// instead of reading another page's controls or asking it to save. Loading and saving the current
// circuit and saving the current room are calls of the model; the subsystem that owns the record
// supplies them (SetzeHeizkreisEigner, SetzeRaumEigner).
class TEditorModell : public QObject {
    Q_OBJECT
public:
    TEditorModell();
    ~TEditorModell() override;

    // ---- What the caller opened the editor on ----------------------------------------------------
    // The project's key and name, the norm outside temperature (°C), the standard flag and the
    // thermal-bridge surcharge (W/m²K, until the project row is read) as the caller's record
    // brings them; the frame takes them over before any subsystem starts.
    void LadeAufruf(const QString& sProjektID, const QString& sProjektName, double dAussenTempNorm, bool bDIN,
                    double dWBRZuschlag);
    const QString& ProjektID() const { return m_sProjektID; }
    const QString& ProjektName() const { return m_sProjektName; }
    double AussenTempNorm() const { return m_dAussenTempNorm; }
    bool DIN() const { return m_bDIN; }

    // ---- The tree's selection: keys and node texts of the current circuit and room --------------
    // The tree owner sets them at a click before anything is loaded for the node ("0" before the
    // first click, empty for none); the records below follow when loaded. The node texts are cut
    // as the caller's record holds them. AuswahlGeaendert follows each change.
    const QString& HKID() const { return m_sHKID; }
    const QString& HKName() const { return m_sHKName; }
    const QString& RaumID() const { return m_sRaumID; }
    const QString& RaumName() const { return m_sRaumName; }
    void SetzeHeizkreisAuswahl(const QString& sHKID, const QString& sHKName);
    void SetzeRaumAuswahl(const QString& sRaumID, const QString& sRaumName);

    // ---- Project: the master row of QOR_Daten ---------------------------------------------------
    const TQOR_DatenZeile& Projekt() const { return m_projekt; }
    // The row as read at the start (no signal: nothing is shown yet).
    void LadeProjekt(const TQOR_DatenZeile& p);
    // An edit of the project page: the changed row, then ProjektGeaendert with the row before it
    // (listeners see which value changed).
    void SetzeProjekt(const TQOR_DatenZeile& p);
    // The building year, the air tightness and the thermal-bridge surcharge (W/m²K) of the project.
    QString Baujahr() const { return m_projekt.sBjGebaeude; }
    QString Dichtheit() const { return m_projekt.sDichtheit; }
    // The building's address in one line ("Straße, PLZ Ort", a missing part left out).
    QString ObjektAdresse() const;
    // The surcharge the room calculations use: the project row's as read, then as the rooms take
    // over a changed choice (SetzeWBRZuschlag, WBRZuschlagGesetzt follows).
    double WBRZuschlag() const;
    void SetzeWBRZuschlag(double dWm2K);

    // ---- What several pages' calculations share ------------------------------------------------
    // The project shows its actual state, not an insulation variant: the insulation decides it at
    // the start and whenever measures are applied or removed (IstzustandGeaendert follows; the
    // caption names the variant).
    bool Istzustand() const { return m_bIstzustand; }
    void SetzeIstzustand(bool bIstzustand);
    // The surcharge on the underfloor excess temperature, K: the plant page's list sets it
    // (ZuschlagUebertempGeaendert follows).
    double ZuschlagUebertemp() const { return m_dZuschlagUebertempK; }
    void SetzeZuschlagUebertemp(double dK);
    // The highest air-change rate the room page accepts, 1/h: the hydraulics' expert field sets it
    // (10 in every editor call, the setting is not read back; MaxLuftwechselGeaendert follows).
    double MaxLuftwechsel() const { return m_dMaxLuftwechsel; }
    void SetzeMaxLuftwechsel(double dProStunde);

    // ---- The current circuit: its record of QOR_Volumen (RaumID and ID empty) -------------------
    // Empty before the first circuit was loaded.
    const TQOR_VolumenZeile& Heizkreis() const { return m_heizkreis; }
    void SetzeHeizkreis(const TQOR_VolumenZeile& r);
    // The circuit's flow temperature, °C (0 while none is known).
    double Vorlauf() const;
    // A new flow temperature of the current circuit (whole degrees, as the record holds it).
    void SetzeVorlauf(double dVorlaufC);
    // Loads the current circuit from its table into the record and its page; saves the page's
    // edits of the current circuit into its table. The owner (the circuit page) supplies both.
    void SetzeHeizkreisEigner(std::function<void()> laden, std::function<void(TSpeichern)> speichern);
    void HeizkreisLaden();
    void HeizkreisSpeichern(TSpeichern art = TSpeichern::Ganz);

    // ---- The current room: its record of QOR_Volumen (RaumID set, ID empty) ---------------------
    const TQOR_VolumenZeile& Raum() const { return m_raum; }
    void SetzeRaum(const TQOR_VolumenZeile& r);
    // The volume total of the current room's bodies (decimal-comma text): the body table writes it,
    // the room page shows it and computes the ventilation loss from it. RaumVolumenGeaendert
    // follows a change.
    const QString& RaumVolumen() const { return m_raum.sVolumen; }
    void SetzeRaumVolumen(const QString& sVolumen);
    // A line of progress of a pass over the whole project (transmission of every room): whoever
    // shows the passes' log listens to ProtokollZeile.
    void Protokolliere(const QString& sZeile) { emit ProtokollZeile(sZeile); }
    // The current room's heating surfaces as the surfaces pages hold them (radiators, underfloor
    // zones); the surfaces keep them current, the room page's hint reads them.
    int RaumHeizkoerper() const { return m_iRaumHeizkoerper; }
    int RaumFBHZonen() const { return m_iRaumFBHZonen; }
    void SetzeRaumHeizflaechen(int iHeizkoerper, int iFBHZonen) {
        m_iRaumHeizkoerper = iHeizkoerper;
        m_iRaumFBHZonen = iFBHZonen;
    }
    // The current room's heat load as the room page computed it last: temperatures °C, losses and
    // loads W, the specific load W/m². They start as the caller's record brings them; the frame
    // hands them on with that record (to the envelope editor, back to the caller).
    struct TRaumlast {
        double dAussenTempC = 0;
        double dRaumTempC = 0;
        double dLueftungW = 0;
        double dTransmissionW = 0;
        double dWBRW = 0;
        double dHeizlastW = 0;
        double dSpezHeizlastWm2 = 0;
    };
    const TRaumlast& Raumlast() const { return m_raumlast; }
    void SetzeRaumlast(const TRaumlast& l);
    // Loads the current room from its table into the record, its page and its load (an action that
    // changed them and was rolled back shows the stored room again); saves the room page's edits of
    // the current room into its table. The rooms supply both.
    void SetzeRaumEigner(std::function<void()> laden, std::function<void()> speichern);
    void RaumLaden();
    void RaumSpeichern();

    // ---- The building: figures of the volume page and the generator's defaults ------------------
    // The building's volumes (m³) by the three ways of finding them and the chosen one (1 computed,
    // 2 manual, 3 from the body table, 0 none), the floor area AN and the heated living area (m²),
    // the volume V (m³), the number of storeys and flats and the storey height (m). They start as
    // the caller's record brings them; the volume page changes them, GebaeudeGeaendert follows and
    // the frame hands them back with that record.
    struct TGebaeude {
        double dVolumenBerechnet = 0;
        double dVolumenManuell = 0;
        double dVolumenTabelle = 0;
        int iVolumenAuswahl = 0;
        double dAN = 0;
        double dVolumenV = 0;
        double dAnzGeschosse = 0;
        double dGeschosshoehe = 0;
        double dEBF = 0;
        double dAnzWohnungen = 0;
    };
    const TGebaeude& Gebaeude() const { return m_gebaeude; }
    void SetzeGebaeude(const TGebaeude& g);
    // What the envelope rows of the bodies are generated with: the project's roof pitch (degrees),
    // its default component sets and the factor table selector. The caller's record brings them;
    // nothing in the editor changes them (no signal).
    struct THuellVorgaben {
        double dDachneigung = 0;
        std::array<KorBaut, TIoDataQor::iAnzBauteilVorgaben> aBauteilVorgabe{};
        int iZiel = 0;
    };
    const THuellVorgaben& HuellVorgaben() const { return m_huellVorgaben; }
    void LadeHuellVorgaben(const THuellVorgaben& v) { m_huellVorgaben = v; }

signals:
    void AuswahlGeaendert();
    void ProjektGeaendert(const TQOR_DatenZeile& alt);
    void WBRZuschlagGesetzt();
    void IstzustandGeaendert();
    void ZuschlagUebertempGeaendert();
    void MaxLuftwechselGeaendert();
    void HeizkreisGeaendert();
    void RaumGeaendert();
    void RaumVolumenGeaendert();
    void RaumlastGesetzt();
    void GebaeudeGeaendert();
    void ProtokollZeile(const QString& sZeile);

private:
    QString m_sProjektID, m_sProjektName;
    double m_dAussenTempNorm = 0;
    bool m_bDIN = false;
    double m_dWBRZuschlag = 0;
    bool m_bIstzustand = true;
    double m_dZuschlagUebertempK = 2.5;
    double m_dMaxLuftwechsel = 10.0;
    QString m_sHKID, m_sHKName, m_sRaumID, m_sRaumName;
    TQOR_DatenZeile m_projekt;
    TQOR_VolumenZeile m_heizkreis;
    TQOR_VolumenZeile m_raum;
    int m_iRaumHeizkoerper = 0, m_iRaumFBHZonen = 0;
    TRaumlast m_raumlast;
    TGebaeude m_gebaeude;
    THuellVorgaben m_huellVorgaben;
    std::function<void()> m_fnHeizkreisLaden, m_fnRaumLaden, m_fnRaumSpeichern;
    std::function<void(TSpeichern)> m_fnHeizkreisSpeichern;
};
