#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/hydraulics/Diagramme.h"
#include "editor/hydraulics/DiagrammeDienst.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace platform {
class BarChart;
}

// The result diagrams: the specific heat load and the oversizing of the current circuit on the
// results page, and the diagram page ("Drucken-Sonderseiten" / "Diagramme") for any circuit or the
// whole project with storey and range filters and its report page. Each chart type's rows stay
// here until its next fill: looking at a chart stores nothing.
class TDiagramme : public TTeilsystem, public TDiagrammeDienst {
public:
    explicit TDiagramme(TEditorKontext& k);
    ~TDiagramme() override;

    // ---- Chart fillers ------------------------------------------------------------------------------
    void GrafikSpezRHL(double dVerfahrenA) override;
    void GrafikUeberD() override;
    void GrafikUeberD1();
    void ErgebnisseFiltern(const QString& sTyp);
    void LadeCBHK4UD();
    void LadeCBGeschoss4UD();

    // ---- Handlers -----------------------------------------------------------------------------------
    void TabDruckenShow();
    void RBUberDClick();
    void CBHK4UDChange();
    void CBGeschoss4UDChange();
    void CBFilter1Change();
    void BtnGeschossClick();
    void BtnDruckUeberD1Click();
    void BitBtn24Click();
    void BitBtn26Click();
    void BthUebersichtAClick();
    void SpeichereBild(const QImage& bild, const QString& sDatei) override;
    void KopiereBild(const QImage& bild) override;
    void ZeigeBericht(TDiagrammBericht eBericht, const QImage& bild) override;

    // ---- Hooks of the editor window (TTeilsystem) ---------------------------------------------------
    void Vorbereiten() override;
    void AuswahlHeizkreis() override;

private:
    // The results pages it fills (the hydraulics' own) and its diagram page (print pages).
    QWidget* TabSpezHL = nullptr;
    QWidget* TabUeberD = nullptr;
    QWidget* TabDiagramme = nullptr;

    void AufbauErgebnisseiten();
    void AufbauDiagrammseite();
    // Fills a type's rows; false after a database error (shown with sFehler).
    bool Fuelle(const QString& sTyp, const QString& sFehler, const std::function<QList<TQOR_DiagrammZeile>()>& zeilen);
    // A type's rows into the chart, in its order and range.
    void Zeige(platform::BarChart* pChart, const QString& sTyp, TDiagrammOrdnung eOrdnung,
               std::optional<std::pair<double, double>> bereich = std::nullopt);
    // The rows of each chart type as last filled.
    QHash<QString, QList<TQOR_DiagrammZeile>> m_zeilen;
    // "HK" the current circuit; else a circuit by name (empty: all) and the storeys chosen.
    TDiagrammAuswahl Auswahl(const QString& sBereich, std::optional<QString> geschosse = std::nullopt) const;
    QString Typ1() const;
    void SelektiereKreis();
    // What the report page says of its chart: the diagram page's print gives its own kind and
    // filter (the page's controls), the service's callers the plain heading.
    struct TBerichtKopf {
        bool bUeberD = true;
        QString sFilter; // the filter line; empty: none
    };
    void ZeigeBericht(TDiagrammBericht eBericht, const QImage& bild, const TBerichtKopf& kopf);
    // The variable handler of the report pages.
    void BerichtWert(TDiagrammBericht eBericht, const TBerichtKopf& kopf, const QString& sName, QVariant& value) const;

    platform::BarChart* DBChart1 = nullptr; // specific heat load of the circuit
    platform::BarChart* DBChart2 = nullptr; // oversizing of the circuit
    platform::BarChart* DBChart4 = nullptr; // the diagram page
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn21 = nullptr;
    QPushButton* BitBtn26 = nullptr;
    QPushButton* BthUebersichtA = nullptr;
    QPushButton* BitBtn19 = nullptr;
    QPushButton* BitBtn20 = nullptr;
    QPushButton* BitBtn24 = nullptr;

    QRadioButton* RBUberD = nullptr;
    QRadioButton* RBSpezRHzL = nullptr;
    QComboBox* CBHK4UD = nullptr;
    QComboBox* CBGeschoss4UD = nullptr;
    QLineEdit* EdGeschoss4UD = nullptr;
    QPushButton* BtnGeschoss = nullptr;
    QComboBox* CBFilter1 = nullptr;
    QComboBox* CBFilter2 = nullptr;
    QCheckBox* CBFilterAusgeben = nullptr;
    QLabel* LabUebD = nullptr;
    QPushButton* BtnDruckUeberD1 = nullptr;
    QPushButton* BitBtn22 = nullptr;
    QPushButton* BitBtn23 = nullptr;
    QWidget* GBFilter = nullptr;
};
