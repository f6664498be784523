#pragma once
// The sudoku screens the hub opens by name: the sudoku hall.
void registerSuduScreens();
