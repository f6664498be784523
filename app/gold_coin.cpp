/*
 * Keeps no balance in memory: every operation starts from the stored number, and every write is
 * clamped.
 */
#include "app/gold_coin.h"

#include "app/stored_number.h"

namespace goldCoin {

int read() { return stored::readClamped(kKey, 0, kMax, 0, "coins"); }

int add(int n) {
  // Widened before adding, so a large n cannot overflow int: 99999999 + 2147483647 is stored as
  // 99999999.
  stored::writeClamped(kKey, static_cast<long long>(read()) + n, 0, kMax);
  return read();
}

bool spend(int n) {
  const int balance = read();
  // A negative n is refused too, as subtracting it would add coins.
  if (n < 0 || balance < n) return false;
  stored::writeClamped(kKey, static_cast<long long>(balance) - n, 0, kMax);
  return true;
}

}  // namespace goldCoin
