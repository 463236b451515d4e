#include "model/core/mineral_pool.h"

namespace sidra {

void TPool::Add(std::string description, double amount) {
  transactions_.push_back({std::move(description), amount});
  total_ += amount;
}

double TPool::TakeAll(std::string description) {
  double all = total_;
  Remove(std::move(description), all);
  return all;
}

}  // namespace sidra
