#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary program folder for one test: the program folder points at it while it lives.
// With databases, the folder gets the databases the set-up builds from data/.
class TempProgramFolder {
public:
    enum class Databases { None, SchemaOnly, WithMasterData };
    explicit TempProgramFolder(Databases db = Databases::None);
    ~TempProgramFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }
    // Writes a text file (UTF-8) below the folder, creating its folders.
    void writeFile(const QString& relative, const QByteArray& content) const;
    QByteArray readFile(const QString& relative) const;
    // Declares the standard aliases of the own layout on this folder.
    void declareAliases() const;

    static QString sourceDataDir() { return QStringLiteral(QOR_SOURCE_DATA_DIR); }

private:
    QTemporaryDir m_dir;
};
