#pragma once
// TAppContext: what the front end's parts share while the program runs, made once in the program's
// main (a test makes its own). It points to the main window and the data modules the start made, each
// null while it is not made: the start fills it in as it makes them and empties it as it frees them.
// It also holds the hooks the parts set for one another, and each part's own shared state, one of
// each kind, made on first use and freed with the context. The screens reach it through the main
// window they open in, the services through the data modules or the caller that holds it.

#include <map>
#include <memory>
#include <typeindex>

namespace nc {
class Tncdmfm;
}
namespace tvlp {
class Testvxdmfm;
}

namespace shell {

class TpxwMainForm;
class TPORVEXDMFM;
class TDMMemory;
class TDietspdmfm;
class TReportDMFM;
class TPorvexGraphDM;
class Tesdmfm;

class TAppContext {
public:
  TAppContext() = default;
  TAppContext(const TAppContext&) = delete;
  TAppContext& operator=(const TAppContext&) = delete;

  TpxwMainForm* MainForm = nullptr;
  TPORVEXDMFM* PORVEXDMFM = nullptr;
  TDMMemory* DMMemory = nullptr;
  TDietspdmfm* Dietspdmfm = nullptr;
  TReportDMFM* ReportDMFM = nullptr;
  TPorvexGraphDM* PorvexGraphDM = nullptr;
  Tesdmfm* esdmfm = nullptr;
  nc::Tncdmfm* NCDMFM = nullptr;
  // The optimiser's expert-system data module.
  tvlp::Testvxdmfm* TarvixExpert = nullptr;

  // A part's hooks or state of kind T (default-made on first use).
  template <class T>
  T& Part() {
    std::shared_ptr<void>& part = parts_[std::type_index(typeid(T))];
    if (!part) part = std::make_shared<T>();
    return *static_cast<T*>(part.get());
  }

private:
  std::map<std::type_index, std::shared_ptr<void>> parts_;
};

}  // namespace shell
