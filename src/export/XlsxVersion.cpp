/*
 * Copies the version text of the linked libxlsxwriter into a std::string.
 */
#include "export/XlsxVersion.h"

#include <xlsxwriter.h>

std::string XlsxWriterVersion() {
    return lxw_version();
}
