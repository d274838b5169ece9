#pragma once

#include "TSprachQuelle.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

class IKomponente;

// The files of the folder "land" that the build writes from the windows: the German base
// file in visiting order, a language file per keyed source, and the German star options and
// messages. Text files are UTF-8 with a byte-order mark, one line per entry.
class TSprachSchreiber
{
public:
    // A visited control with its built-in texts.
    struct TEintrag
    {
        QString fenster;
        QString name;
        TSprachQuelle::TText text;
    };

    struct TSprachdatei
    {
        QByteArray bytes;
        QStringList fehlend;      // controls the source lacks ("window name"); German instead
        QStringList ueberzaehlig; // entries of the source that no control has
    };

    // The controls in visiting order; labels that show the program's own texts (a tag) get
    // an empty caption, as no language sets it.
    static QList<TEintrag> eintraege(const std::vector<std::unique_ptr<IKomponente>>& komponenten);

    // Blocks of five lines: window, name, caption, hint, character set "1".
    static QByteArray basisdatei(const QList<TEintrag>& eintraege);
    // Blocks of two lines, caption and hint, in the order of the base file.
    static TSprachdatei sprachdatei(const QList<TEintrag>& eintraege, const TSprachQuelle& quelle);
    // A keyed source in visiting order: the entries `alt` has, and every other control
    // commented out with its German texts, for the translator to take in.
    static QByteArray vorlage(const QList<TEintrag>& eintraege, const TSprachQuelle& alt);

    // One line per text. Throws TFehler for a text with a line break, which no line can hold.
    static QByteArray zeilenDatei(const QStringList& zeilen);
};
