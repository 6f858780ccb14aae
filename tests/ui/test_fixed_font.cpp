// The font of the lists whose lines are columns of characters. The suite runs
// once more with a font configuration whose "monospace" is a proportional font
// (proportional-monospace.conf), where the system's fixed font is not fixed.

#include "UiSupport.h"
#include "ui/widgets/FixedFont.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace {

TEST(FixedFontTest, EveryCharacterHasTheSameWidth) {
    TestApp();
    const QFont f = FixedPitchFont();
    EXPECT_TRUE(QFontInfo(f).fixedPitch()) << QFontInfo(f).family().toStdString();
    const QFontMetrics m(f);
    const int width = m.horizontalAdvance(QStringLiteral("iiiiiiiiii"));
    for (const QString& s :
         {QStringLiteral("WWWWWWWWWW"), QStringLiteral("1111111111"), QStringLiteral("          "),
          QStringLiteral("ЖЖЖЖЖЖЖЖЖЖ"), QStringLiteral("шшшшшшшшшш")})
        EXPECT_EQ(m.horizontalAdvance(s), width) << s.toStdString();
}

} // namespace
