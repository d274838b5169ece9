#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The keyed source of one language (land/quellen/<code>.tsv): one line per control,
// "window<TAB>name<TAB>caption<TAB>hint", with \t, \n and \\ standing for a tab, a line
// break and a backslash. Lines starting with '#' and empty lines are ignored.
class TSprachQuelle
{
public:
    struct TText
    {
        QString caption;
        QString hint;
    };

    // Reads a source; every line it cannot use is reported in fehler().
    static TSprachQuelle lesen(const QByteArray& bytes);

    // The texts of a control; nullptr when the source does not have it.
    const TText* text(const QString& fenster, const QString& name) const;
    // The keys in the order of the file ("window<TAB>name").
    const QStringList& schluessel() const { return m_folge; }
    const QStringList& fehler() const { return m_fehler; }

    static QString schluessel(const QString& fenster, const QString& name) { return fenster + u'\t' + name; }
    static QString maskiert(const QString& text);
    static QString zeile(const QString& fenster, const QString& name, const TText& text);

private:
    QHash<QString, TText> m_texte;
    QStringList m_folge;
    QStringList m_fehler;
};
