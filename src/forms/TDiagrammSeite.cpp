#include "forms/TDiagrammSeite.h"

#include "shell/TKern.h"

using namespace Qt::StringLiterals;

TDiagrammSeite::TDiagrammSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet5"_s);
}
