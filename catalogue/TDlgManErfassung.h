#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>

class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;
class TMEdit;

// The manual entry of an own component: description, period of construction, U-value, for windows
// the g-value, source, link, PDF document and picture. The caller fills it, shows it modally and
// reads its fields after OK; the dialog itself writes nothing to the tables.
class TDlgManErfassung : public QDialog {
public:
    explicit TDlgManErfassung(QWidget* pOwner = nullptr);
    ~TDlgManErfassung() override;

    // The component type (the g-value is asked for "Fenster" only); with bPdf the PDF opens at once.
    void InitManErfassung(const QString& sBauteilNeu, bool bPdf);
    // Fills the fields with a stored component; the numbers with a decimal comma or point.
    void SetBauteilWerte(const QString& sBeschreibung, const QString& sUWert, const QString& sGWert,
                         const QString& sErstellungszeitraum, const QString& sQuelle, const QString& sLink,
                         const QString& sPdfPfad, const QImage& bild);

    void bbtnUebernehmenClick();
    void sbUwertToolClick();
    void sbPdfClick();
    void ImgImBauteilClick();
    void sbDeleteImageClick();

    // The picture as it is to be stored (PNG), and whether the user changed it (imported or
    // cleared) since SetBauteilWerte; none when there is none.
    const QImage& Bild() const { return bild; }
    bool BildGeaendert() const { return bBildGeaendert; }
    QByteArray BildDaten() const;
    // The values as entered, read by the caller after OK: texts as typed, the numbers in the
    // general format with the process's decimal separator (empty when the field is).
    QString Beschreibung() const;
    QString UWert() const;
    QString GWert() const;
    QString Erstellungszeitraum() const;
    QString Quelle() const;
    QString Link() const;
    QString PdfPfad() const;

    QString sBauteil;
    bool bPdfAnzeigen = false;

protected:
    bool eventFilter(QObject* pObjekt, QEvent* event) override;

private:
    // Controls (tests reach them by their design names).
    QLabel* lblBeschreibung = nullptr;
    QPlainTextEdit* EdBeschreibung = nullptr;
    QLabel* lblErstellungszeitraum = nullptr;
    QLineEdit* EdErstellungszeitraum = nullptr;
    QLabel* lblUwert = nullptr;
    TMEdit* MedUwert = nullptr;
    QLabel* lblGwert = nullptr;
    TMEdit* MedGwert = nullptr;
    QLabel* lblQuelleUwert = nullptr;
    QLineEdit* EdQuelleUwert = nullptr;
    QLabel* lblOnlineUwertLink = nullptr;
    QPlainTextEdit* EdOnlineUwertLink = nullptr;
    QToolButton* sbUwertTool = nullptr;
    QFrame* PnlBauteilbild = nullptr;
    QLabel* lblImportKlick = nullptr;
    QLabel* lblPixel = nullptr;
    QLabel* ImgImBauteil = nullptr;
    QToolButton* sbDeleteImage = nullptr;
    QLabel* lblPdf = nullptr;
    QPlainTextEdit* EdPdfPath = nullptr;
    QToolButton* sbPdf = nullptr;
    QPushButton* bbtnUebernehmen = nullptr;
    QPushButton* bbtnAbbrechen = nullptr;
    QStatusBar* stbStatusBar = nullptr;

    void BaueForm();
    void ZeigeBild();
    void SetzeUwertTool();
    // Reads a picture file by its content; false after telling the user why not.
    bool LiesBild(const QString& sDatei, QImage& gelesen);
    // A memo's text is within its field's length; false after telling the user.
    bool PruefeLaenge(const QPlainTextEdit* pFeld, const QString& sName, int iMax);

    QImage bild;
    bool bBildGeaendert = false;
    QString sRechner;
};
