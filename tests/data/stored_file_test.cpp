/*
 * Checks storeKey against a table of paths: the key is whatever follows the last '/', '\' or drive
 * colon, upper-cased, including accented letters, and is empty when the path ends in a separator.
 */
#include <gtest/gtest.h>

#include "data/stored_file.h"

namespace albor {
namespace {

TEST(StoreKey, IsTheUpperCasedNameAfterTheLastFolderOrDriveSeparator) {
    const struct {
        const char* path;
        const char* key;
    } cases[] = {
        {"/home/vorm/dados/RREO_ANEXO05.XML", "RREO_ANEXO05.XML"},
        {"/outra/pasta/rreo_anexo06.xml", "RREO_ANEXO06.XML"},
        {"C:\\VORM_8\\Dados\\Rgf_Anexo02.xml", "RGF_ANEXO02.XML"},
        {"/dados\\mista/pasta\\rreo_anexo08.xml", "RREO_ANEXO08.XML"},
        {"D:rreo_anexo12.xml", "RREO_ANEXO12.XML"},
        {"rreo_anexo07.xml", "RREO_ANEXO07.XML"},
        {"/dados/previsão.xml", "PREVISÃO.XML"},
        {"/dados/", ""},
    };
    // On failure each case prints its input path.
    for (const auto& c : cases)
        EXPECT_EQ(storeKey(QString::fromUtf8(c.path)), QString::fromUtf8(c.key)) << c.path;
}

}  // namespace
}  // namespace albor
