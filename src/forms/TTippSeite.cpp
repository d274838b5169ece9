#include "forms/TTippSeite.h"

#include "shell/TKern.h"

using namespace Qt::StringLiterals;

TTippSeite::TTippSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet1"_s);
}
