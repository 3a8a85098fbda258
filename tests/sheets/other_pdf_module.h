#pragma once
// The sheets pointed at another PDF module while an OtherPdfModule lives, then back at the one of
// this build (a test program loads it: see pdf_module_of_build.cpp).
#include <string>

#include "sheets/pdf_module.h"

namespace sheetfix {

class OtherPdfModule {
public:
    explicit OtherPdfModule(const std::string& path) { sheets::UsePdfModule(path); }
    ~OtherPdfModule() { sheets::UsePdfModule(ZEMLOK_PDF_MODULE_FILE); }
    OtherPdfModule(const OtherPdfModule&) = delete;
    OtherPdfModule& operator=(const OtherPdfModule&) = delete;
};

}  // namespace sheetfix
