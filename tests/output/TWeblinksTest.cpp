#include "output/TWeblinks.h"
#include "output/TWebAdresse.h"
#include "referenz/TTestKern.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TLinkFall
{
    QString beschriftung;
    bool geoeffnet;
};

class Weblink : public ::testing::TestWithParam<TLinkFall>
{};

TEST_P(Weblink, OpensOnlyWebAddresses)
{
    TTestKern t;
    t.kern().weblinks().Label52Click(GetParam().beschriftung);
    const TFakeShell& shell = t.fakes().shell;
    if (GetParam().geoeffnet) {
        EXPECT_EQ(shell.geoeffnet, QStringList{GetParam().beschriftung});
        EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
    } else {
        EXPECT_TRUE(shell.geoeffnet.isEmpty());
        EXPECT_EQ(t.fakes().dialoge.meldungen, QStringList{t.kern().Meldung(102) + GetParam().beschriftung});
    }
    EXPECT_TRUE(shell.gestartet.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Beschriftungen, Weblink,
                         ::testing::Values(TLinkFall{u"https://www.zandvorm.example/quoten.asp"_s, true},
                                           TLinkFall{u"HTTP://www.zandvorm.example/"_s, true},
                                           TLinkFall{u"file:///etc/passwd"_s, false},
                                           TLinkFall{u"javascript:alert(1)"_s, false},
                                           TLinkFall{u"/usr/bin/xterm"_s, false},
                                           TLinkFall{u"C:\\Windows\\system32\\calc.exe"_s, false},
                                           TLinkFall{u"https://"_s, false}, TLinkFall{QString(), false}));

TEST(Weblinks, EveryLinkLabelAndTheBannersOpenAnAddressOfOurOwn)
{
    TTestKern t;
    QStringList namen;
    for (const TWeblink& link : TWeblinks::links()) {
        namen.append(link.name);
        t.kern().weblinks().Label52Click(link.adresse);
        EXPECT_TRUE(link.adresse.startsWith(u"https://www.zandvorm.example/"_s)) << link.adresse.toStdString();
    }
    EXPECT_EQ(namen, (QStringList{u"Label52"_s, u"Label54"_s, u"Label56"_s, u"Label98"_s, u"Label99"_s, u"Label100"_s,
                                  u"Label101"_s, u"Label102"_s, u"Label103"_s}));
    EXPECT_EQ(t.fakes().shell.geoeffnet.size(), TWeblinks::links().size()) << "none is refused";

    t.kern().weblinks().Label43Click();
    EXPECT_EQ(t.fakes().shell.geoeffnet.last(), u"https://www.zandvorm.example/EuroVek.asp"_s);
}

struct THostFall
{
    QString host;
    std::optional<QString> adresse;
};

class Diensthost : public ::testing::TestWithParam<THostFall>
{};

TEST_P(Diensthost, IsAHostAndPortOnly)
{
    EXPECT_EQ(TWebAdresse::dienst(GetParam().host, u"/scripts/a.zks.txt"_s), GetParam().adresse);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, Diensthost,
    ::testing::Values(THostFall{u"dienst.example"_s, u"https://dienst.example/scripts/a.zks.txt"_s},
                      THostFall{u" 127.0.0.1:8443 "_s, u"https://127.0.0.1:8443/scripts/a.zks.txt"_s},
                      THostFall{QString(), std::nullopt}, THostFall{u"   "_s, std::nullopt},
                      THostFall{u"dienst.example/anders"_s, std::nullopt},
                      THostFall{u"dienst.example?x="_s, std::nullopt}, THostFall{u"dienst.example#x"_s, std::nullopt},
                      THostFall{u"ich@dienst.example"_s, std::nullopt},
                      THostFall{u"dienst.example:99999"_s, std::nullopt},
                      THostFall{u"https://dienst.example"_s, std::nullopt}));

} // namespace
