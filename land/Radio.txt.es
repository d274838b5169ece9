elegir al azar
usar la estrella que menos ha salido
usar la estrella más atrasada
