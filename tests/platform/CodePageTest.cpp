/*
 * Checks the conversion between GBK bytes and Unicode text, on single strings and over a whole
 * table. Text that GBK cannot hold gives no result at all, while bytes that cannot be decoded
 * become U+FFFD.
 */
#include "platform/os/CodePage.h"
#include "support/Support.h"

#include <QCryptographicHash>

namespace {

TEST(CodePage, ConvertsBothWays) {
    const QByteArray bytes = "a\xCD\xF8\xD6\xB7 \x81\x5C";
    EXPECT_EQ(os::encodeGbk(u"a网址 乗"), bytes);
    EXPECT_EQ(os::decodeGbk(bytes), "a网址 乗");
}

TEST(CodePage, RefusesWhatItCannotHoldInsteadOfSubstituting) {
    for (const QString text : {"😀", "한", "ñ", "µ", "a\u00A0b", "\uE000", "\U000E0041"})
        EXPECT_EQ(os::encodeGbk(text), std::nullopt) << text.toStdString();
}

TEST(CodePage, IsTheSameTableOnEverySystem) {
    QByteArray table;
    // Runs through 0xFFFF and ends when the unit wraps round to 0. A unit without a GBK code adds
    // just a line feed.
    for (char16_t c = 1; c != 0; ++c)
        table += os::encodeGbk(QStringView(&c, 1)).value_or("") + '\n';
    // The digest of GBK's published table, with the euro sign at 0x80.
    EXPECT_EQ(QCryptographicHash::hash(table, QCryptographicHash::Sha1).toHex(),
              "9a95006887dda0c5dc8568b4b4283f8c02529928");
}

TEST(CodePage, DamagedBytesSpoilOnlyThemselves) {
    // A blank cannot follow 0xCD as a second byte, so it survives as itself.
    EXPECT_EQ(os::decodeGbk("\xCD\xF8\xFF=\xCD \xD6\xB7\xD6"), "网\uFFFD=\uFFFD 址\uFFFD");
}

TEST(CodePage, DecodesPagesByTheirCharacterSet) {
    EXPECT_EQ(os::decodeCharset("\xE7\xBD\x91", "UTF-8"), "网");
    EXPECT_EQ(os::decodeCharset("\xCD\xF8\x81\x5C", "gb2312"), "网乗");
    EXPECT_EQ(os::decodeCharset("\xBA\xF4", "big5"), "網");
    EXPECT_EQ(os::decodeCharset("text", "no-such-set"), std::nullopt);
}

} // namespace
