#pragma once

#include "editor/frame/TEditorModell.h"
#include "schema/Zeilen.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QWidget;

class TBib;
class TIoDataQor;
class TIoDataWdm;
class TTeilsystem;

// Which kind of tree node the user selected: the project, a heating circuit or a room.
enum class TAuswahl { Projekt, Heizkreis, Raum };

// The steps of a click on a room node at which the other subsystems load their part of the room
// (THeizkreiseRaeume::Tree1Click; the order is documented in TTeilsystem.h).
enum class TRaumSchritt {
    Koerper,      // before the room record is loaded: the body table
    Volumen,      // the room record is shown: volume total, body row details
    Heizflaechen, // the room was recomputed and saved: heating surfaces, cell states, comments
};

// What one refresh tick keeps from one step to the next (steps 0 to 9, see TTeilsystem).
struct TTimerTick {
    QString sVolumenVorher; // the room's volume total before step 3
    int iErkanntVor = 0;
    int iErkanntNach = 0;
    int iGelistetVor = 0;
    int iGelistetNach = 0;
    double dVorlauf = 0;
};

// What the editor window shares with its subsystems: the caller's record, the utility object,
// aliases, settings, logs, hint lists, the model of the current project, circuit and room, and
// the window's menu and page structure that subsystems put their controls on. The window (TFrmVol)
// implements the few operations; a subsystem sees only this class, the model and the services of
// the others it needs (Dienst<S>()), never the window itself.
class TEditorKontext {
public:
    TEditorKontext();
    virtual ~TEditorKontext();
    TEditorKontext(const TEditorKontext&) = delete;
    TEditorKontext& operator=(const TEditorKontext&) = delete;

    // ---- Constants shared by the editor's subsystems ----------------------------------------------
    static inline const QString sRahmenanteil = QStringLiteral("0,7"); // frame share of generated windows

    // ---- Shared members --------------------------------------------------------------------------
    // Each has one writer, named beside it; everyone else only reads.
    TIoDataQor* pIoData = nullptr; // the caller's record, not owned
    std::unique_ptr<TBib> pBib;    // the window creates it
    // The insulation measures of the project (created and freed by the window; the insulation page
    // fills it, its measures frame edits it).
    std::unique_ptr<TIoDataWdm> pIoDataWdm;

    // Written by the window as it declares the aliases and reads the settings.
    QString sAliasMain;     // catalogue and master tables
    QString sAliasTemp;     // the project working copy
    QString sAliasBauteile; // building-component catalogue

    QString sVersion; // the window, with its caption

    // Settings (Qor_P.ini), written by the window as it reads the file.
    double dRMax = 1.0;
    double dAWert = 0.2;
    double dVorgabeMassenStromV = 2.0;
    double dFlaechenfaktor = 1.25;
    int iLog = 0;
    int iVorlaufMinTemp = 40;
    int iVorgabeSpreizung = 15;
    bool bShowPanelMode = false;
    QString sWunschVL;                  // desired flow temperature as the file holds it
    bool bEinstellungenGelesen = false; // the file was read (otherwise design values stay)

    bool bFormBereit = false; // the window, at the end of its start
    bool bAnsichtsmodus = false; // view only: no editor call sets it (the envelope keeps its own)

    // The current project (its master row of QOR_Daten, read at the start by ProjektDatenEinlesen),
    // circuit and room as records, with their change signals.
    TEditorModell& Modell() { return m_modell; }
    const TEditorModell& Modell() const { return m_modell; }

    // ---- Loading ------------------------------------------------------------------------------------
    // While a subsystem fills its controls from stored data, their change handlers must not take the
    // filling for the planner's edit. A load holds the guard LadeDaten() returns for its whole run,
    // however it ends; loads may nest. LaedtDaten() tells the handlers.
    class TLadevorgang {
    public:
        explicit TLadevorgang(TEditorKontext& k) : m_k(k) { ++m_k.m_iLadevorgaenge; }
        ~TLadevorgang() { --m_k.m_iLadevorgaenge; }
        TLadevorgang(const TLadevorgang&) = delete;
        TLadevorgang& operator=(const TLadevorgang&) = delete;

    private:
        TEditorKontext& m_k;
    };
    [[nodiscard]] TLadevorgang LadeDaten() { return TLadevorgang(*this); }
    bool LaedtDaten() const { return m_iLadevorgaenge > 0; }

    // ---- Window, menu and page structure -----------------------------------------------------------
    // What several subsystems fill or use; a page or control one subsystem alone uses is built
    // and owned by that subsystem (it puts it into the page control), the window's own are
    // private to TFrmVol. The window creates every one of these.
    QMenuBar* MainMenu = nullptr;
    QMenu* Hilfe1 = nullptr;
    // The heat-load estimate: the heating curve puts it into the help menu and opens its dialog.
    QAction* Heizlastrechner1 = nullptr;
    QAction* JAZ = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabProjekt = nullptr;
    QWidget* TabHK = nullptr;
    QWidget* TabRaumdaten = nullptr;
    QWidget* TabAnlKomp = nullptr;
    QWidget* TabSonder = nullptr;
    QWidget* TabHKErg = nullptr;
    QWidget* TabDok = nullptr;

    QTabWidget* PageControl4 = nullptr; // on TabProjekt
    QWidget* TabProjektdaten = nullptr;
    QWidget* TabZentP = nullptr;
    QWidget* TabHeizkurve = nullptr;
    QWidget* TabDaemmen = nullptr;
    QWidget* TabInfo = nullptr;

    QTabWidget* PageControl6 = nullptr; // print pages: the hydraulics' diagrams, TabVDZ
    QWidget* TabVDZ = nullptr;

    QTabWidget* PageControl2 = nullptr; // on TabRaumdaten
    QWidget* TabLueftung = nullptr;
    QWidget* TabFlaechen = nullptr;
    QWidget* TabHKV = nullptr;
    QWidget* TabFBH = nullptr;
    QWidget* TabLuftverbund = nullptr;

    // On TabHKErg: the circuit's results pages (the hydraulics' own pages; the rooms hide the
    // control while no circuit is calculated), and the hydraulics' hint pages around the remarks.
    QTabWidget* PCErg = nullptr;
    QTabWidget* PageControl3 = nullptr;
    QWidget* TabAnmerkung = nullptr; // "Anmerkungen des Beraters"

    // ---- Operations of the window ---------------------------------------------------------------------
    virtual QWidget& Fenster() = 0;
    virtual void SetzeFensterTitel() = 0;
    // A time-stamped line of the start log (Qor_Start.log), written with the start's other lines.
    virtual void StartLogSchreiben(const QString& sText) = 0;
    // Shows one page of the hint window TFrmLWInfo modally over the window (0: air-change rates).
    virtual void ZeigeLWInfo(int iSeite) = 0;
    // Shows the longest-branch hint TFrmLSInfo modally over the window.
    virtual void ZeigeLSInfo() = 0;
    // Writes the project's master row: the frame's own fields and what the subsystems gather.
    virtual void ProjektDatenSpeichern() = 0;
    // The tree owner reports a selection: every subsystem loads for it (TTeilsystem::Auswahl...):
    // AuswahlProjekt for the project, AuswahlHeizkreis for a circuit that became current; a room
    // is reported step by step with MeldeRaumSchritt.
    virtual void MeldeAuswahl(TAuswahl eAuswahl) = 0;
    // Runs the refresh tick now (the window's Timer1Timer): what a change brings into line on
    // the pages shows at once instead of up to a second later.
    virtual void AktualisiereSofort() {}
    // The window's pictures of the current circuit: the underfloor variant over the radiators
    // (plant scheme, circuit and results page) and the riser over the plant scheme.
    virtual void ZeigeFBHBilder(bool bFBH) = 0;
    virtual void ZeigeStrangBild(bool bStrang) = 0;
    // The place of the plant scheme heading the plant-components page; the circuit page stacks
    // its layers over it.
    virtual QWidget& Anlagenschema() = 0;
    // The rooms build the project tree and the button row below it (its nodes, clicks and buttons
    // are theirs); the window puts them left of the pages and keeps them there when it is resized
    // or the view menu hides or widens the tree. Call before anything else goes over them.
    virtual void PlatziereProjektbaum(QWidget& baum, QWidget& knoepfe) = 0;
    void MeldeRaumSchritt(TRaumSchritt eSchritt);
    // A circuit or the project node was clicked (TTeilsystem::RaumVerlassen), before the record
    // changes.
    void MeldeRaumVerlassen();
    // The current room's load, temperature or heating surfaces changed (TTeilsystem::RaumlastGeaendert).
    void MeldeRaumlastGeaendert();

    // The registered subsystems in the order of the list in editor/Teilsysteme.cpp.
    const std::vector<std::unique_ptr<TTeilsystem>>& Teilsysteme() const { return m_teilsysteme; }
    // Adds a subsystem behind those of the list (a window already running calls only the hooks
    // that come after this point); for tools and tests.
    void FuegeTeilsystemHinzu(std::unique_ptr<TTeilsystem> teil);
    // A service of another subsystem (a class of a service header, editor/<folder>/*Dienst.h),
    // registered beside its subsystem in editor/Teilsysteme.cpp: how one subsystem reaches a
    // routine of another. Dienst throws TFehlenderDienst when it is not registered; FindeDienst
    // gives nullptr then, for callers that go on without it.
    template <class S> void RegistriereDienst(S* p) { m_dienste[std::type_index(typeid(S))] = p; }
    template <class S> S* FindeDienst() const {
        const auto it = m_dienste.find(std::type_index(typeid(S)));
        return it == m_dienste.end() ? nullptr : static_cast<S*>(it->second);
    }
    template <class S> S& Dienst() const {
        if (S* p = FindeDienst<S>())
            return *p;
        throw TFehlenderDienst(QString::fromUtf8(S::sDienstName));
    }
    // The subsystem of a class (nullptr when it is not registered): for tests and the subsystem's
    // own folder; another folder uses its services.
    template <class T> T* Teil() const {
        for (const auto& t : m_teilsysteme)
            if (auto* p = dynamic_cast<T*>(t.get()))
                return p;
        return nullptr;
    }

protected:
    std::vector<std::unique_ptr<TTeilsystem>> m_teilsysteme;

private:
    TEditorModell m_modell;
    int m_iLadevorgaenge = 0;
    std::unordered_map<std::type_index, void*> m_dienste;
};
