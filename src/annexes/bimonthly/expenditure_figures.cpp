/*
 * Reads the three grouped statements of an expenditure file into the figure and carried-over sums,
 * in that order, through one dataset that is closed at the end. Rows whose key comes out as none
 * are skipped.
 */
#include "annexes/bimonthly/expenditure_figures.h"

#include "generation/annex_file.h"

namespace albor {

void ExpenditureFigures::read(AnnexFile& file, const SqlText& figures,
                              const SqlText& liquidatedBeforeTheYear,
                              const SqlText& carriedOverCommitments) {
    file.open(cdsAux, figures);
    for (cdsAux.first(); !cdsAux.eof(); cdsAux.next())
        if (const auto key = classificationOf_(cdsAux))
            figures_.add(*key, cdsAux);
    file.open(cdsAux, liquidatedBeforeTheYear);
    for (cdsAux.first(); !cdsAux.eof(); cdsAux.next())
        if (const auto group = groupOf_(cdsAux))
            carriedOver_.liquidated(*group, cdsAux.fieldByName("PKEMP").asInteger());
    file.open(cdsAux, carriedOverCommitments);
    // The group is dereferenced unchecked: a row with a classification is taken to have one, and
    // the liquidations before the year are already recorded by then.
    for (cdsAux.first(); !cdsAux.eof(); cdsAux.next())
        if (const auto key = classificationOf_(cdsAux))
            carriedOver_.commitment(*key, *groupOf_(cdsAux), cdsAux.fieldByName("PKEMP").value(),
                                    cdsAux.fieldByName("VADEM").value());
    cdsAux.close();
}

}  // namespace albor
