#include "forms/TInternetSeite.h"

#include "shell/TKern.h"

using namespace Qt::StringLiterals;

TInternetSeite::TInternetSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet4"_s);
}
