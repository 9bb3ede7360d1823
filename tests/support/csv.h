// Numeric rows of the comma-separated data files in data/: lines starting
// with '#' and a header line are skipped.
#ifndef TINTWELL_TESTS_SUPPORT_CSV_H
#define TINTWELL_TESTS_SUPPORT_CSV_H

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

inline std::vector<std::vector<double>> read_csv(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<double>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || !(std::isdigit(static_cast<unsigned char>(line[0])) || line[0] == '-'))
      continue;
    std::vector<double> row;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) row.push_back(std::stod(cell));
    rows.push_back(row);
  }
  if (rows.empty()) throw std::runtime_error("no data in " + path);
  return rows;
}

#endif  // TINTWELL_TESTS_SUPPORT_CSV_H
