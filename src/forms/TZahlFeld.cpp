#include "forms/TZahlFeld.h"

using namespace Qt::StringLiterals;

TZahlFeld::TZahlFeld(QWidget* eltern) : QLineEdit(eltern)
{
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TZahlFeld::sizeHint() const
{
    // QLineEdit sizes itself for 17 'x'; keep its frame and margins, but room for "00" only.
    QSize groesse = QLineEdit::sizeHint();
    const QFontMetrics fm(font());
    const int siebzehn = fm.horizontalAdvance(u'x') * 17;
    groesse.setWidth(groesse.width() - siebzehn + fm.horizontalAdvance(u"00"_s) + fm.averageCharWidth());
    return groesse;
}
