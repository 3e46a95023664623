// The report's address line: the comma only between a street and a place.
#include "common/Adresszeile.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

TEST(Adresszeile, CommaOnlyBetweenStreetAndPlace) {
    const QString s = QStringLiteral("Lindenweg 3"), p = QStringLiteral("01099"), o = QStringLiteral("Dresden");
    EXPECT_EQ(AdressZeile(s, p, o), QStringLiteral("Lindenweg 3, 01099 Dresden"));
    EXPECT_EQ(AdressZeile(s, {}, {}), s);
    EXPECT_EQ(AdressZeile({}, p, o), QStringLiteral("01099 Dresden"));
    EXPECT_EQ(AdressZeile({}, {}, o), o);
    EXPECT_EQ(AdressZeile({}, {}, {}), QString());
}
