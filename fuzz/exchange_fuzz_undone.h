#pragma once
// The outer transaction of exchfuzz::Undone: the imports' own transactions nest inside it, so their
// commits are kept only until it rolls back.

#include "platform/db/structure.h"

namespace exchfuzz {

template <class F>
void Undone(F&& f) {
  db::BatchScope clients("feeddata");
  db::BatchScope data("pxwdata");
  db::BatchScope system("pxwsystem");
  f();
  system.Rollback();
  data.Rollback();
  clients.Rollback();
}

}  // namespace exchfuzz
