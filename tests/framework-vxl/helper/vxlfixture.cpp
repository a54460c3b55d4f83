#include "vxlfixture.h"

#include <QIcon>

QString VxlFixture::iconThemeDir() const
{
    return QStringLiteral(VXL_FIXTURE_ICON_DIR "/solvane-fixture");
}

void VxlFixture::useFixtureIconTheme() const
{
    QIcon::setThemeSearchPaths({QStringLiteral(VXL_FIXTURE_ICON_DIR)});
    QIcon::setThemeName(QStringLiteral("solvane-fixture"));
}
