#include "referenz/TTestKern.h"

#include "forms/TInternetSeite.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TInternetSeite, TheHostsOfTheDrawServiceAreEditableAndFollowTheirOptions)
{
    TTestKern t;
    TOptionen& o = t.kern().optionen();
    o.setText(u"HostEdit2"_s, u"ersatz.example"_s);
    TInternetSeite seite(t.kern(), nullptr);

    for (const auto& [name, beschriftung] :
         {std::pair{u"HostEdit"_s, u"&Server:"_s}, std::pair{u"HostEdit2"_s, u"&Ersatzserver:"_s}}) {
        auto* feld = seite.findChild<QLineEdit*>(name);
        ASSERT_NE(feld, nullptr) << name.toStdString();
        EXPECT_FALSE(feld->isHidden()) << name.toStdString();
        // Reached by its label's mnemonic.
        bool mitLabel = false;
        for (const QLabel* label : seite.findChildren<QLabel*>())
            mitLabel = mitLabel || (label->buddy() == feld && label->text() == beschriftung);
        EXPECT_TRUE(mitLabel) << name.toStdString();
    }

    auto* primaer = seite.findChild<QLineEdit*>(u"HostEdit"_s);
    auto* ersatz = seite.findChild<QLineEdit*>(u"HostEdit2"_s);
    EXPECT_EQ(ersatz->text(), u"ersatz.example"_s);
    QTest::keyClicks(primaer, u"127.0.0.1:8443"_s);
    EXPECT_EQ(o.text(u"HostEdit"_s), u"127.0.0.1:8443"_s);
    o.setText(u"HostEdit2"_s, u"anders.example"_s);
    EXPECT_EQ(ersatz->text(), u"anders.example"_s);
}
