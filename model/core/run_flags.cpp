#include "model/core/run_flags.h"

#include "model/core/modelvar.h"

namespace sidra {

void AbortRun(TModelVar& mv) { mv.trmnat = true; }
bool RunAborted(const TModelVar& mv) { return mv.trmnat; }
void SetPreRun(TModelVar& mv, bool flag) { mv.startuploop = flag; }
bool InPreRun(const TModelVar& mv) { return mv.startuploop; }
bool PreRunOver(const TModelVar& mv) { return !mv.startuploop; }

void InitModelDefaults(TModelVar& mv) {
  mv.runday = 0;
  mv.arnday = 0;
  mv.doy = 0;
  mv.doync = 0;
  mv.trmnat = false;
  for (int pt = 1; pt <= 2; ++pt) {
    mv.mety[pt] = 0.96;
    mv.kw[pt] = 0.68;
    mv.kwy[pt] = 0.68;
    mv.h2otmp[pt] = 16.0;
    mv.nbefic[pt] = 0.7;
  }
  mv.dummy = 1.0;
  mv.dummy1 = 0.0;
  mv.tcount = 0;
  for (int pt = 1; pt <= 2; ++pt) {
    mv.cdmim[pt] = 0;
    mv.intfc2[pt] = 0;
    mv.intfc3[pt] = 0;
    mv.intfc4[pt] = 0;
    for (int f = 1; f <= 60; ++f) {
      mv.cdmip[f][pt] = 0;
      mv.cdmipo[f][pt] = 0;
      mv.cfdcst[f][pt] = 0;
      mv.cfwcst[f][pt] = 0;
    }
    mv.tfdcst[pt] = 0;
    mv.tfwcst[pt] = 0;
    mv.tfdwst[pt] = 0;
    mv.tcdmip[pt] = 0;
    mv.cdmiof[pt] = 0;
    mv.cdetot[pt] = 0;
    mv.cmetot[pt] = 0;
    mv.fastng[pt] = 0;
    mv.nbdif[pt] = 0;
  }
}

}  // namespace sidra
