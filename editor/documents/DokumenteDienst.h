#pragma once

#include <QString>

namespace platform::report {
struct Report;
}

// How a print operation was started, which decides what the report road does with the report.
enum class TDruckModus {
    Interaktiv,  // a button: the PDF is written and opened, archived after a Yes
    Papier,      // no sender: printed on the default printer; no PDF, nothing archived
    Archivieren, // the batch print: the PDF is written and archived without a question
};

// The reports of the current circuit that the results page prints, in the order of its print set.
enum class TKreisbericht { Einstellwerte, Raumheizlast, VdzEinzel, VdzEffizienz, Einkaufsliste };

// The report road of the editor (documents folder): every report leaves the editor through it.
class TDokumenteDienst {
public:
    static constexpr const char* sDienstName = "Dokumente";
    virtual ~TDokumenteDienst() = default;

    // Prepares the report and, by mode, prints it or writes it as sDokument (a file name made by
    // DokumentName) into PDFDrucke, opens it and offers it for the archive. A PDF that could not
    // be written is told in a box, and nothing is opened or archived. True when the report was
    // printed or written.
    virtual bool DruckeBericht(const platform::report::Report& bericht, const QString& sDokument,
                               TDruckModus eModus) = 0;
    // Copies sOrdner + sDateiname into PDFArchiv: asked in the interactive mode, silent in the
    // batch print, never for paper.
    virtual void ArchiviereDokument(const QString& sOrdner, const QString& sDateiname, TDruckModus eModus) = 0;
    // The file name of the heating-curve report of a generator entry ("<generator>; <circuit>>>><kind>").
    virtual QString HeizkurveDokument(const QString& sEintrag) const = 0;
    // Where the preview of the heat-load estimate offers its PDF: PDFDrucke (created when missing)
    // and "<project>-Gebäude-Heizlastrechner-ID<id>.pdf".
    virtual QString HeizlastrechnerPfad() const = 0;
    // One report of the current circuit, as its button on the results page prints it (written as a
    // PDF, opened and offered for the archive).
    virtual void DruckeKreisbericht(TKreisbericht eBericht) = 0;
};
