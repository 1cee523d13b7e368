#pragma once

/// Bring the progress back in line with what the tables and the rest of it allow. They run at every start, after the
/// progress has been given a record for everything in the tables.
namespace brumvex::ProgressRepairs {

/// Gives or takes the cars that the map, the calendar and the weekly missions award. A car that was paid for stays.
void CheckValidBuyedCar_Bug();
/// Works out each car's stat levels and open slots from the upgrades that it has had.
void CheckValidProgress_CarsUpgrades();
void CheckValidProgress_CinematicsCount();
/// Removes the offers that have had their last showing.
void CheckValidProgressOffers();

/// The line of weekly rewards has moved past that car.
bool IsReceivedCarInWeeklyMission(int carId);

} // namespace brumvex::ProgressRepairs
