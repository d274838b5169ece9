#include "platform/TKeychainGeheimnisse.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every file below the user's config and data folders that holds the text.
QStringList dateienMit(const QByteArray& text)
{
    QStringList treffer;
    for (const auto ort : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation}) {
        QDirIterator it(QStandardPaths::writableLocation(ort), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.size() < 1 << 20 && f.open(QIODevice::ReadOnly) && f.readAll().contains(text))
                treffer.append(f.fileName());
        }
    }
    return treffer;
}

// With a keyring the value comes back; without one (a headless session) nothing is kept,
// in particular not in a file in the clear.
TEST(TKeychainGeheimnisse, KeepsAValueInTheKeyringOrNowhere)
{
    const QString dienst = u"EuroVek-Test-%1"_s.arg(QCoreApplication::applicationPid());
    const QString geheim = u"Pa55-%1-wort"_s.arg(QCoreApplication::applicationPid());
    TKeychainGeheimnisse geheimnisse(dienst);
    const bool behalten = geheimnisse.schreiben(u"EuroLottoText2"_s, geheim);
    if (behalten) {
        EXPECT_EQ(geheimnisse.lesen(u"EuroLottoText2"_s), geheim);
        geheimnisse.schreiben(u"EuroLottoText2"_s, QString());
    } else {
        EXPECT_EQ(geheimnisse.lesen(u"EuroLottoText2"_s), std::nullopt);
    }
    EXPECT_EQ(geheimnisse.lesen(u"nie geschrieben"_s), std::nullopt);
    EXPECT_TRUE(dateienMit(geheim.toUtf8()).isEmpty()) << dateienMit(geheim.toUtf8()).join(u' ').toStdString();
}

} // namespace
