/*
 * Loads pictures from the database by name and keeps the catalogue of picture names for pages,
 * windows and reports. Seiten lists plain names, Fenster names with a prefix, apart from those of
 * TabHKV. Koerper and Kennzeichen turn a code into such a name and check it against the same lists
 * from which Fenster builds its entries, so the name of a known code is also in the catalogue.
 * AlleNamen joins both catalogues into one list.
 */
#include "editor/frame/Bilder.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Messages.h"

namespace B = Spalten::QOR_Bilder;

// The pixmap comes back null when no row has the name, when Qt cannot read the data as a picture,
// or when the database fails. Only the last case sets *pDbFehler, so a caller that must tell them
// apart has to pass the pointer. QPixmap needs an existing GUI application, so this cannot run
// before that is created.
QPixmap LadeBildNachName(const QString& sAlias, const QString& sName, bool* pDbFehler) {
    QPixmap bild;
    // Cleared first, so that a flag left from an earlier call is not taken for a failure of this
    // one.
    if (pDbFehler)
        *pDbFehler = false;
    // Only DbError is handled here; any other exception goes on to the caller.
    try {
        platform::db::Query q(sAlias, platform::db::sqlText("SELECT", B::Bild, "FROM", B::Tabelle, "WHERE",
                                                            B::Name, "= :Name"));
        // Bound as a value, so a quote in the name does not end the SQL text.
        q.bind(QStringLiteral(":Name"), sName);
        q.open();
        // The query asks for no order: if two rows had the same name, the database would decide
        // which picture is read.
        if (!q.isEmpty())
            bild.loadFromData(q.fieldValue(B::Bild).toByteArray());
    } catch (const platform::db::DbError& e) {
        // Said, not swallowed: the window goes on without the picture and shows its text.
        if (pDbFehler)
            *pDbFehler = true;
        platform::showDbError(QStringLiteral("Fehler beim DB-Zugriff! LadeBild\n"), e.message());
    }
    return bild;
}

namespace Bilder {

namespace {

// Adds nothing between the parts, so the caller supplies the dot: "TFrmVol." and "ImageR" give
// "TFrmVol.ImageR". The order of the names is kept.
QStringList Mit(const QString& sPraefix, const QStringList& slNamen) {
    QStringList r;
    for (const QString& n : slNamen)
        r << sPraefix + n;
    return r;
}

// Holds 36 codes (26 + 7 + 3). The numbers 27 to 39 and 47 to 49 are left out, and Koerper answers
// them with an empty name. A code added here reaches both Koerper and the TFrmStart entry in
// Fenster, so its picture has to exist under that name.
const QList<int>& KoerperCodes() {
    static const QList<int> codes = [] {
        QList<int> c;
        for (int i = 1; i <= 26; ++i)
            c << i;
        for (int i = 40; i <= 46; ++i)
            c << i;
        c << 50 << 181 << 182;
        return c;
    }();
    return codes;
}

// Upper and lower case count: "Fe" is found, "FE" is not. The text goes unchanged into the picture
// name, so its spelling must match the name there.
const QStringList& KennzeichenGruppen() {
    static const QStringList g = {QStringLiteral("Aa"), QStringLiteral("Dg"), QStringLiteral("Df"),
                                  QStringLiteral("Dk"), QStringLiteral("Gd"), QStringLiteral("Fe"),
                                  QStringLiteral("Te"), QStringLiteral("Kb"), QStringLiteral("Kp"),
                                  QStringLiteral("Id"), QStringLiteral("Ae"), QStringLiteral("Ig"),
                                  QStringLiteral("Ik"), QStringLiteral("Kr")};
    return g;
}

} // namespace

// These names have no prefix, so each must differ from the others and from the bare names of
// TabHKV. Image1 stands here once, under TabHKErg; TFrmMain.Image1 is told apart by its prefix.
const QList<TSeite>& Seiten() {
    static const QList<TSeite> seiten = {
        {QStringLiteral("TabUeber"), {QStringLiteral("Image18")}},
        {QStringLiteral("TabInfo"),
         {QStringLiteral("Image9"), QStringLiteral("Image10"), QStringLiteral("Image11"),
          QStringLiteral("Image12")}},
        {QStringLiteral("TabAnlKomp"),
         {QStringLiteral("ImageO"), QStringLiteral("ImageFBH"), QStringLiteral("ImageStrang")}},
        {QStringLiteral("TabSonder"),
         {QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4"),
          QStringLiteral("Image5"), QStringLiteral("Image6"), QStringLiteral("Image7"),
          QStringLiteral("Image8")}},
        {QStringLiteral("TabHK"), {QStringLiteral("ImFBH1"), QStringLiteral("Image14")}},
        {QStringLiteral("TabHKErg"), {QStringLiteral("ImFBH2"), QStringLiteral("Image1")}},
    };
    return seiten;
}

// The lambda builds the list once, on the first call, and other threads wait until it is done. It
// calls Koerper and Kennzeichen, so neither of them may call Fenster: entering a static's
// initialisation again from within is undefined behaviour.
const QList<TFenster>& Fenster() {
    static const QList<TFenster> fenster = [] {
        QList<TFenster> f;
        // Editor window: pictures held by the pages themselves (not loaded by LadeBild).
        f << TFenster{
            QStringLiteral("TFrmVol"),
            Mit(QStringLiteral("TFrmVol."),
                {// information page and radiator page
                 QStringLiteral("Image20"), QStringLiteral("ImFLR"), QStringLiteral("ImThermal"),
                 // layers of the plant scheme on the plant-components page
                 QStringLiteral("ImStrPumpe"), QStringLiteral("ImPMisch"), QStringLiteral("ImageWMZVor"),
                 QStringLiteral("ImageWMZNach"), QStringLiteral("ImageRVVVor"),
                 QStringLiteral("ImageRVVNach"), QStringLiteral("ImageSVor"), QStringLiteral("ImageSNach"),
                 QStringLiteral("ImageR"), QStringLiteral("ImageU"), QStringLiteral("ImageS"),
                 QStringLiteral("ImStrangHK"), QStringLiteral("ImStrangHK1"), QStringLiteral("ImStrangFBH"),
                 QStringLiteral("ImStrangFBH1"),
                 // sketch cells of the radiator grid and the underfloor grid
                 QStringLiteral("ImFLP"), QStringLiteral("ImFLG"), QStringLiteral("ImGU"),
                 QStringLiteral("ImHT"), QStringLiteral("ImST"), QStringLiteral("ImRO"),
                 QStringLiteral("ImFBR"), QStringLiteral("ImKOS"), QStringLiteral("ImKIN"),
                 QStringLiteral("ImKMS"), QStringLiteral("ImKBA"), QStringLiteral("ImFBH"),
                 // valve pictures of the radiator page
                 QStringLiteral("ImEinbauventil"), QStringLiteral("ImAnschlussarmatur"),
                 QStringLiteral("ImVentilgehaeuse"),
                 // orientation sketches of the room page
                 QStringLiteral("ImageR2"), QStringLiteral("ImageR12"), QStringLiteral("ImageT2"),
                 QStringLiteral("ImageR14"), QStringLiteral("ImageR16"), QStringLiteral("ImageR17"),
                 QStringLiteral("ImageR18"), QStringLiteral("ImageR19"), QStringLiteral("ImageR20"),
                 QStringLiteral("ImageH"),
                 // cells of the system scheme
                 QStringLiteral("ImageHK"), QStringLiteral("ImageFussbH"), QStringLiteral("ImageLeit"),
                 QStringLiteral("ImageLeit35"), QStringLiteral("ImageLMSond"), QStringLiteral("ImageWMZ"),
                 QStringLiteral("ImageDDR"), QStringLiteral("ImageStrReg"), QStringLiteral("ImageUSV"),
                 QStringLiteral("Image3WM"), QStringLiteral("ImageStrangOP"),
                 QStringLiteral("ImageStrangOPEnde"), QStringLiteral("ImageStrangMP"),
                 QStringLiteral("ImageStrangMPEnde"), QStringLiteral("ImagePumpeZ"),
                 QStringLiteral("ImagePumpeZOhne"),
                 // marks of the results and the remark templates
                 QStringLiteral("ImOK"), QStringLiteral("ImVorlOK"), QStringLiteral("ImOKZP"),
                 QStringLiteral("ImageAnm"),
                 // operating modes of heat pumps on the heating-curve page
                 QStringLiteral("ImMonovalent"), QStringLiteral("ImAlternativ"),
                 QStringLiteral("ImParallelBetrieb"), QStringLiteral("ImTeilParallel"),
                 // slot sketches of the insulation page
                 QStringLiteral("ImageWA"), QStringLiteral("ImageAF"), QStringLiteral("ImageWE"),
                 QStringLiteral("ImageWD"), QStringLiteral("ImageWO"), QStringLiteral("ImageWN"),
                 QStringLiteral("ImageKB"), QStringLiteral("ImageDA"), QStringLiteral("ImageOG"),
                 QStringLiteral("ImageKD"), QStringLiteral("ImageTN"), QStringLiteral("ImageTA"),
                 QStringLiteral("ImageBP")})};
        // The radiator page's hint pictures, which the heating surfaces load under their bare names.
        f << TFenster{QStringLiteral("TabHKV"),
                      {QStringLiteral("ImInfoGlFenst"), QStringLiteral("ImInfoGlRoehre"),
                       QStringLiteral("ImInfoGlGuss"), QStringLiteral("ImInfoGlStahl"),
                       QStringLiteral("ImInfoEntf2"), QStringLiteral("ImKermi"), QStringLiteral("ImInfo"),
                       QStringLiteral("ImInfoVoreinst")}};
        // The codes come from the very list Koerper checks, so no empty name can get in. The entry
        // runs from TFrmStart.Image1 to TFrmStart.Image182.
        QStringList koerper;
        for (int c : KoerperCodes())
            koerper << Koerper(c);
        f << TFenster{QStringLiteral("TFrmStart"), koerper};
        QStringList kz;
        for (const QString& g : KennzeichenGruppen())
            kz << Kennzeichen(g);
        // The fallback picture belongs to no group, so it is added separately; the entry then has
        // 15 names, 14 groups and ImageUnknown.
        kz << Kennzeichen(QString());
        f << TFenster{QStringLiteral("TFrmKZ"), kz};
        QStringList formen;
        // Includes 10, so the last name is TFrmAndere.Image10.
        for (int i = 1; i <= 10; ++i)
            formen << QStringLiteral("TFrmAndere.Image%1").arg(i);
        f << TFenster{QStringLiteral("TFrmAndere"), formen};
        f << TFenster{QStringLiteral("TFrmMain"),
                      {QStringLiteral("TFrmMain.Image1"), QStringLiteral("TFrmMain.Image2")}};
        f << TFenster{QStringLiteral("TFrmInfoBild"),
                      {QStringLiteral("TFrmInfoBild.Image1"), QStringLiteral("TFrmInfoBild.Image2")}};
        f << TFenster{QStringLiteral("TFrmBild"), {QStringLiteral("TFrmBild.Image1")}};
        f << TFenster{QStringLiteral("TFrmLSInfo"), {QStringLiteral("TFrmLSInfo.Image1")}};
        f << TFenster{QStringLiteral("TFrmHiRi"), {QStringLiteral("TFrmHiRi.ImKompass")}};
        f << TFenster{QStringLiteral("TFrmInfo"), {QStringLiteral("TFrmInfo.Image1")}};
        f << TFenster{
            QStringLiteral("TFrmVerteilerInfo"),
            {QStringLiteral("TFrmVerteilerInfo.ImMit"), QStringLiteral("TFrmVerteilerInfo.ImOhne")}};
        f << TFenster{QStringLiteral("TFrmVInfo"), {QStringLiteral("TFrmVInfo.ImVentileinsatz")}};
        // Some short names, such as ImageWA, also occur under TFrmVol; the prefix makes them
        // separate pictures, so a change to one does not reach the other.
        f << TFenster{QStringLiteral("TFrameDmMn"),
                      Mit(QStringLiteral("TFrameDmMn."),
                          {QStringLiteral("ImageWA"), QStringLiteral("ImageWE"), QStringLiteral("ImageWK"),
                           QStringLiteral("ImageAF"), QStringLiteral("ImageKB"), QStringLiteral("ImageDA"),
                           QStringLiteral("ImageOG"), QStringLiteral("ImageKD"), QStringLiteral("ImageBP")})};
        // Reports: the confirmation forms (two pages and the further circuit columns each) and the
        // title picture of the heating-curve report.
        f << TFenster{
            QStringLiteral("Berichte"),
            {QStringLiteral("Formular.VdZEinzel.Seite1"), QStringLiteral("Formular.VdZEinzel.Seite2"),
             QStringLiteral("Formular.VdZEinzel.Spalten"), QStringLiteral("Formular.VdZEffizienz.Seite1"),
             QStringLiteral("Formular.VdZEffizienz.Seite2"), QStringLiteral("Formular.VdZEffizienz.Spalten"),
             QStringLiteral("Bericht.HeizkurveTitel")}};
        return f;
    }();
    return fenster;
}

// Code 181 gives "TFrmStart.Image181", code 27 an empty string. There is no fallback picture as in
// Kennzeichen, so callers must expect the empty name.
QString Koerper(int iCode) {
    return KoerperCodes().contains(iCode) ? QStringLiteral("TFrmStart.Image%1").arg(iCode) : QString();
}

// Returns a name for every input: "Fe" gives "TFrmKZ.Image_Fe_u", an empty or unlisted group the
// fallback. A missing group therefore raises no error but shows up only as the unknown picture,
// and a new one must be entered in KennzeichenGruppen first.
QString Kennzeichen(const QString& sGruppe) {
    if (sGruppe.isEmpty())
        return QStringLiteral("TFrmKZ.ImageUnknown");
    return KennzeichenGruppen().contains(sGruppe) ? QStringLiteral("TFrmKZ.Image_%1_u").arg(sGruppe)
                                                  : QStringLiteral("TFrmKZ.ImageUnknown");
}

// Pages come first, then windows, each in catalogue order. Duplicates are not removed: a name
// entered twice appears twice. Each call builds a new list, so the caller may sort or change it
// without touching the catalogues.
QStringList AlleNamen() {
    QStringList r;
    for (const TSeite& s : Seiten())
        r << s.slNamen;
    for (const TFenster& f : Fenster())
        r << f.slNamen;
    return r;
}

} // namespace Bilder
