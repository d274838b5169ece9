#include "cli/TBefehle.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The window program's names: the same per-user data folder when Home falls back to it.
    QCoreApplication::setApplicationName(u"EuroVek"_s);
    QCoreApplication::setOrganizationName(u"Zandvorm"_s);

    TBefehle befehle;
    return befehle.ausfuehren(QCoreApplication::arguments());
}
