wybierz losowo
użyj najrzadziej losowanej gwiazdki
użyj najdłużej niewylosowanej gwiazdki
