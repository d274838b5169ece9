#include "forms/TDatenbankSeite.h"

#include "shell/TKern.h"

using namespace Qt::StringLiterals;

TDatenbankSeite::TDatenbankSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet2"_s);
}
