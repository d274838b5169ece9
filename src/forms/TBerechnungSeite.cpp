#include "forms/TBerechnungSeite.h"

#include "shell/TKern.h"

using namespace Qt::StringLiterals;

TBerechnungSeite::TBerechnungSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet3"_s);
}
