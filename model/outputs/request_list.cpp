#include "model/outputs/request_list.h"

#include "model/core/modelvar.h"
#include "model/outputs/address_table.h"
#include "platform/db/appender.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

std::string TRequestItem::FieldName() const {
  std::string f = name;
  if (index1 != 0) f += "_" + std::to_string(index1);
  if (index2 != 0) f += "_" + std::to_string(index2);
  return f;
}

db::Variant TRequestItem::value() const {
  if (address == nullptr) {
    dialogs::ShowMessage("TRequestItem.value :  not assigned");
    return db::Null;
  }
  switch (datatype) {
    case mvReal: return AddressTable::ReadReal(address);
    case mvInteger: return int64_t(AddressTable::ReadInteger(address));
    case mvText: return AddressTable::ReadText(address);
    case mvBoolean: return int64_t(AddressTable::ReadBoolean(address));
    case mvByte: return int64_t(AddressTable::ReadByte(address));
    case mvChar: {
      // A character never set is #0, which a text field holds as no text.
      const char c = AddressTable::ReadChar(address);
      return c == '\0' ? std::string() : std::string(1, c);
    }
    case mvSmallInt: return int64_t(AddressTable::ReadSmallInt(address));
    default:
      dialogs::ShowMessage("preparbase trequestitem.value unkown type at " + std::to_string(datatype));
      return db::Null;
  }
}

TRequestList::TRequestList() = default;

// The report table closes with its object.
TRequestList::~TRequestList() = default;

void TPXRequestList::Fire(TModelVar& mv, const std::string& reason) {
  fires = true;
  this->reason = reason;
  mv.reportreason = reason;
}

void TPXRequestList::Unfire(TModelVar& mv) {
  fires = false;
  reason = " ";
  mv.reportreason = " ";
}

}  // namespace sidra
