#include "setup/context.h"

#include "nclink/ncdm.h"
#include "nclink/templates.h"
#include "platform/rtl/strutils.h"
#include "setup/core/datafolders.h"

namespace setup {

TSetupContext::TSetupContext(std::vector<std::string> params) : Params(std::move(params)) {
  ModVarDM = std::make_unique<TModVarDMFM>();
  for (db::Table* t : ModVarDM->Tables()) Session().AddModuleTable(*t);
  MiniDM();
  nc_ = std::make_unique<nc::Tncdmfm>();
  nc_->Templates = nc::StartingTemplateLists();
  for (db::Table* t : {&nc_->NCNutrntTbl, &nc_->NCCfgTbl, &nc_->ncparamstbl}) Session().AddModuleTable(*t);
}

TSetupContext::~TSetupContext() {
  if (mini_)
    for (db::Table* t : mini_->Tables()) Session().RemoveTable(*t);
  if (ModVarDM)
    for (db::Table* t : ModVarDM->Tables()) Session().RemoveTable(*t);
  if (nc_)
    for (db::Table* t : {&nc_->NCNutrntTbl, &nc_->NCCfgTbl, &nc_->ncparamstbl}) Session().RemoveTable(*t);
}

TMiniModvarDMFM* TSetupContext::MiniDM() {
  if (!mini_) {
    try {
      mini_ = std::make_unique<TMiniModvarDMFM>();
    } catch (const std::exception&) {
      return nullptr;
    }
    for (db::Table* t : mini_->Tables()) Session().AddModuleTable(*t);
  }
  return mini_.get();
}

nc::Tncdmfm& TSetupContext::NCDM() { return *nc_; }

bool TSetupContext::LockedMode() const { return !Params.empty() && rtl::SameText(Params[0], "porvex"); }

}  // namespace setup
