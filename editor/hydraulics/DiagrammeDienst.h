#pragma once

#include <QImage>
#include <QString>

// The two report pages of the result diagrams: the diagram page's chart (with its filter line)
// and the replacement counts of the results page.
enum class TDiagrammBericht { UeberD1, AnzHK };

// What the circuit calculation uses of the result diagrams (hydraulics folder): the refills of
// the results page's charts after a calculation, and the bitmap, clipboard and report steps for
// the charts it draws itself.
class TDiagrammeDienst {
public:
    static constexpr const char* sDienstName = "Ergebnisdiagramme";
    virtual ~TDiagrammeDienst() = default;

    // Specific heat load of the current circuit's rooms, with the procedure-A row (0: none).
    virtual void GrafikSpezRHL(double dVerfahrenA) = 0;
    // Oversizing of the current circuit's heating surfaces.
    virtual void GrafikUeberD() = 0;
    // Saves a chart's picture as a bitmap in the program folder and opens it.
    virtual void SpeichereBild(const QImage& bild, const QString& sDatei) = 0;
    // Puts a picture on the clipboard and says so.
    virtual void KopiereBild(const QImage& bild) = 0;
    // Shows a report page with the chart's picture in the preview.
    virtual void ZeigeBericht(TDiagrammBericht eBericht, const QImage& bild) = 0;
};
