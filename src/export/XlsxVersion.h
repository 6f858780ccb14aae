#pragma once
// The version of libxlsxwriter, the library that writes the .xlsx workbooks,
// as the linked library reports it ("1.1.4").

#include <string>

std::string XlsxWriterVersion();
